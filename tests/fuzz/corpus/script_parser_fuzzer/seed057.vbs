Dim a()
ReDim a(2)
a(0) = "x" : a(2) = "z"
ReDim Preserve a(4)
WScript.Echo UBound(a), a(0), a(2), "[" & a(4) & "]"
ReDim a(1)
WScript.Echo UBound(a), "[" & a(0) & "]"
