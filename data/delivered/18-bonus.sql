-- The society's paying account, empty until it is set.
INSERT INTO RTGSSettings (AccountNo, AccountName) VALUES ('', '');
