Dim s
s = "a" & _
    "b" & _
  "c"
WScript.Echo s, _
  Len(s)
