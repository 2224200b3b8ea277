WScript.Echo IsNull(1 = Null), IsNull(Null <> Null)
