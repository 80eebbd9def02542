-- Bank names offered in the member screen's bank list, one row per company and (trimmed) name.
CREATE TABLE BankMaster (
    CompanyId INTEGER,
    BankName TEXT
);
CREATE INDEX BankMaster_Name ON BankMaster (CompanyId, BankName);

-- Milk customers. CustomerNo is unique over the table; the milk sales find a customer by name.
-- OpBalRs and OpCrates are read by the customer sales reports and written by no screen.
CREATE TABLE CustomersMaster (
    CompanyId INTEGER,
    CustomerNo INTEGER,
    CustomerName TEXT,
    Animal TEXT,
    CustomerType TEXT,
    CowOpeningLits REAL,
    CowClosingLits REAL,
    BuffOpeningLits REAL,
    BuffClosingLits REAL,
    OpBalRs REAL,
    OpCrates REAL
);
CREATE INDEX CustomersMaster_No ON CustomersMaster (CustomerNo);
CREATE INDEX CustomersMaster_Name ON CustomersMaster (trim(CustomerName));

-- Scratch rows of the member list report, rebuilt by each run.
CREATE TABLE MembersListReport (
    CompanyId INTEGER,
    Crieteria TEXT,
    CrieteriaValue TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    City TEXT,
    Animal TEXT
);

-- The one heading row a report screen leaves for its report: 18 values written by position.
CREATE TABLE ReportDataTable (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    TextField1 TEXT,
    TextField2 TEXT,
    TextField3 TEXT,
    NumField1 REAL,
    NumField2 REAL,
    NumField3 REAL,
    NumField4 REAL,
    NumField5 REAL,
    NumField6 REAL,
    NumField7 REAL,
    NumField8 REAL,
    NumField9 REAL,
    TextField4 TEXT,
    TextField5 TEXT,
    MemberNo REAL
);
