Dim m(), i, j, s
ReDim m(2, 3)
For i = 0 To 2
  For j = 0 To 3
    m(i, j) = i * 10 + j
  Next
Next
WScript.Echo m(2, 3), m(1, 2), UBound(m, 1), UBound(m, 2)
ReDim Preserve m(2, 5)
WScript.Echo m(2, 3), "[" & m(2, 5) & "]", UBound(m, 2)
For Each i In m
  s = s + i
Next
WScript.Echo s
