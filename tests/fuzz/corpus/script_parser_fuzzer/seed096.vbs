Dim e, a(2), o
Set o = Nothing
WScript.Echo TypeName(e), TypeName(Null), TypeName(True), TypeName(1), TypeName(100000)
WScript.Echo TypeName(CSng(1.5)), TypeName(1.5), TypeName("s"), TypeName(CDate(1)), TypeName(a)
WScript.Echo VarType(e), VarType(Null), VarType(True), VarType(1), VarType(100000), VarType(CSng(1))
WScript.Echo VarType(1.5), VarType(CDate(1)), VarType("s"), VarType(a), VarType(o), VarType(CByte(1))
