-- One row for the SMS count.
INSERT INTO MasterMaster (CreditsUsed) VALUES (0);
