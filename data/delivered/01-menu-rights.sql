-- A new installation allows every section of the main menu.
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Master', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Account Voucher', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Stock Voucher', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Account Report', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Stock Report', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Statistical Report', 1);
INSERT INTO MenuAccessTable (MenuName, AccessYesNo) VALUES ('Utilities', 1);
