WScript.Echo TypeName(32767 + 1), TypeName(2147483647 + 1), TypeName(-32767 - 2)
WScript.Echo TypeName(CByte(200) + CByte(100)), TypeName(CByte(5) - CByte(10)), TypeName(CInt(-32768) \ -1)
WScript.Echo 200 * 200, TypeName(200 * 200), TypeName(CSng(1) + 1), TypeName(CDate(1) + 1)
