WScript.Echo "x"
Err.Raise 13
