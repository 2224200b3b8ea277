On Error Resume Next
Dim x
x = 1
x = x / 0
WScript.Echo "after", x, Err.Number
Err.Clear
WScript.Echo Err.Number, "[" & Err.Description & "]"
