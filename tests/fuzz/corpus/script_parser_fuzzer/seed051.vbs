Sub S(n)
  If n > 0 Then Exit Sub
  WScript.Echo "zero"
End Sub
S 1
S 0
