Dim ok
ok = WScript.RunText("WScript.Echo ""inner""" & vbCrLf & "x = 1 / 0" & vbCrLf & "WScript.Echo ""not reached""")
WScript.Echo CStr(ok), WScript.LastErrorNumber, WScript.LastErrorLine
ok = WScript.RunText("WScript.Echo ""never"" & ")
WScript.Echo CStr(ok), WScript.LastErrorNumber
WScript.Echo "outer goes on"
