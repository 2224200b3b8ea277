Function Depth(n)
  Dim local
  local = n
  If n > 0 Then Depth(n - 1)
  Depth = local
End Function
WScript.Echo Depth(5)
