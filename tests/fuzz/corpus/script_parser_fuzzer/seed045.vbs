WScript.Echo "10" + 5, "10" - 5, "2" * "3", "7" / "2", TypeName("10" - 5)
