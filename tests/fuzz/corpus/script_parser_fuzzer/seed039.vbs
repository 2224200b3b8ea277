WScript.Echo CStr(Not 1 = 2), CStr(Not (1 = 1) Or True)
