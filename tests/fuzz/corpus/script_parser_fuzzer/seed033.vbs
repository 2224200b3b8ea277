WScript.Echo -2 ^ 2, 2 ^ -1
