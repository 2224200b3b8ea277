Dim d
Set d = CreateObject("Scripting.Dictionary")
d.Add "end", 1
WScript.Echo d.Item("end"), #1/2/2000#, TypeName(#1/2/2000#)
