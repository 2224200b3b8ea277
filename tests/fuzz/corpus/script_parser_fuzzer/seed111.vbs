Dim s : s = "5"
WScript.Echo CStr(s = 5), CStr(s > 4), CStr(5 < "a"), CStr(Empty = 0), CStr(Empty = ""), CStr("a" < "b")
