Dim i, s
For i = 10 To 1 Step -3
  s = s & i & " "
Next
WScript.Echo s, i
s = ""
For i = 0 To 1 Step 0.25
  s = s & i & " "
Next
WScript.Echo s
For i = 5 To 1
  WScript.Echo "never"
Next
WScript.Echo i
