If True Then
  WScript.Echo 1
