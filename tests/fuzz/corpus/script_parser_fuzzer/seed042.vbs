WScript.Echo 1 Is 2
