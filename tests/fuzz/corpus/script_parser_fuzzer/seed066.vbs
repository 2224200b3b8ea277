Class A
End Class
Dim x
Set x = New A
x.Missing
