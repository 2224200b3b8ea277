Option Explicit
x = 3
WScript.Echo x
Dim x
