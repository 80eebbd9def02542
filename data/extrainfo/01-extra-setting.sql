-- Installation-wide exchange settings; the first row is read at start-up.
CREATE TABLE ExtraSetting (
    FtpServerFolder TEXT,
    TempServerPath TEXT,
    CentersOnServer INTEGER
);
INSERT INTO ExtraSetting (FtpServerFolder, TempServerPath, CentersOnServer) VALUES ('', 'NA', 0);
