Dim fso
Set fso = CreateObject("Scripting.FileSystemObject")
