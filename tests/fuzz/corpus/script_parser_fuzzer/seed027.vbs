Execute "WScript.Echo 1" & vbLf & "WScript.Echo 2" & vbCr & "WScript.Echo 3"
