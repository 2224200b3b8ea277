Dim o, d
Set d = CreateObject("Scripting.Dictionary")
Set o = d
WScript.Echo IsObject(o), o Is d, TypeName(d), o Is Nothing
Set o = Nothing
WScript.Echo IsObject(o), o Is Nothing, TypeName(o)
