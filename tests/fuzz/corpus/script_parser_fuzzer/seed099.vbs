WScript.Echo CInt(" 12 "), CDbl("1.5e2"), "3" * "4", TypeName("3" * 4), CLng("&H10"), "1" + 2
