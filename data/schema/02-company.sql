-- Companies known to this company-year file; column order is part of the format.
CREATE TABLE CompanyMaster (
    CompanyId INTEGER,
    CompanyName TEXT,
    Address TEXT,
    City TEXT,
    PhoneNo TEXT,
    FromDate TEXT,
    ToDate TEXT,
    AccountingYear TEXT,
    BSTNo TEXT,
    CSTNo TEXT,
    RepeatMemo TEXT DEFAULT 'N',
    Security INTEGER DEFAULT 0,
    UserName TEXT,
    PassWord TEXT
);
CREATE INDEX CompanyMaster_CompanyId ON CompanyMaster (CompanyId);

-- The one company and year this file holds.
CREATE TABLE CompanySelected (
    CompanyId INTEGER,
    CompanyName TEXT,
    Address TEXT,
    City TEXT,
    PhoneNo TEXT,
    FromDate TEXT,
    ToDate TEXT,
    AccountingYear TEXT,
    BSTNo TEXT,
    CSTNo TEXT,
    RepeatMemo TEXT DEFAULT 'N',
    Security INTEGER DEFAULT 0,
    UserName TEXT,
    PassWord TEXT,
    CostCenter INTEGER DEFAULT 0
);
