WScript.Echo 42, TypeName(42), TypeName(40000), TypeName(3000000000), 1.5, TypeName(1.5)
WScript.Echo .5, 1E3, 2.5e-3, TypeName(1E3)
WScript.Echo &H1F, &hff, &HFFFF, TypeName(&HFFFF), &H7FFFFFFF, &HFFFFFFFF, &H8000&
