-- Default serial ports: scale on COM1, analyser on COM2, no continuous analyser.
INSERT INTO PortTable (LComPortNo, LSetting, LHandShaking, LReceiverCommand, LTareCommand, LCounter,
                       FComPortNo, FSetting, FHandShaking, FReceiverCommand, FTareCommand, FCounter,
                       LectComPortNo, LectSetting)
VALUES (1, '2400,n,8,1', 0, '', '', 0, 2, '2400,n,8,1', 0, '', '', 0, 0, '9600,n,8,1');
