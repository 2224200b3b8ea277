Dim i
For i = 1 To 4
  If i = 1 Then
    WScript.Echo "one"
  ElseIf i = 2 Then
    WScript.Echo "two"
  Else
    WScript.Echo "many"
  End If
Next
If i > 4 Then WScript.Echo "after" Else WScript.Echo "no"
If i = 0 Then WScript.Echo "a" : WScript.Echo "b" Else WScript.Echo "c" : WScript.Echo "d"
