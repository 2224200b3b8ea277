' Main script of the Arcade layout: reports the list size and its first frame to the debug output.
' FRAMESCRIPT=YES;

OmbrixDef GlobalVariables
  integer G_Frames;
end OmbrixDef

OmbrixEvent OnInitConfig
G_Frames=0
LogToConsole "Arcade: " & CStr(GameListGetSize()) & " games"
end OmbrixEvent

OmbrixEvent OnFrameDisplay
G_Frames=G_Frames + 1
If G_Frames = 1 Then LogToConsole "Arcade: first frame"
end OmbrixEvent
