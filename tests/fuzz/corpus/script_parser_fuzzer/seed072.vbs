Function Hello(n)
  Hello = "hello " & n
End Function
Dim f
Set f = GetRef("Hello")
WScript.Echo f(3)
