Const Pi = 3.14, Name = "n"
Const Neg = -5
WScript.Echo Pi, Name, Neg
Function Area(r)
  Area = Pi * r * r
End Function
WScript.Echo Area(1)
