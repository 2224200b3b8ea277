Sub Quiet
  On Error Resume Next
  Dim x
  x = 1 / 0
  WScript.Echo "quiet", Err.Number
End Sub
Quiet
WScript.Echo "top", Err.Number
x = 1 / 0
