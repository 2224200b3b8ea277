' FRAMESCRIPT=YES;
OmbrixEvent OnFrameDisplay
G_S="x"
OmbrixEvent OnInitConfig
end OmbrixEvent
