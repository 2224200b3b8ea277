Dim f(2), d()
f(1) = 5
Erase f
ReDim d(3)
Erase d
WScript.Echo "[" & f(1) & "]", UBound(f)
WScript.Echo UBound(d)
