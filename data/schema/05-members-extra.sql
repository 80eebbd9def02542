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

-- Payments of the older table model, one row per member and period.
CREATE TABLE MilkPayments (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Amount REAL,
    Kapat REAL,
    NetAmount REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    TotalUchal REAL,
    ThevKapatCow REAL,
    ThevKapatBuff REAL,
    LitersCow REAL,
    LitersBuff REAL,
    CowAmount REAL,
    BuffAmount REAL,
    FixedKapat REAL,
    PreviousAdvance REAL
);
CREATE INDEX MilkPayments_Member ON MilkPayments (CompanyId, MemberNo);
-- Applying a rate chart asks whether a payment reaches its date.
CREATE INDEX MilkPayments_ToDate ON MilkPayments (CompanyId, ToDate);
-- The bonus tool reads a member range's payments of a period, whatever the company.
CREATE INDEX MilkPayments_MemberNoFromDate ON MilkPayments (MemberNo, FromDate);

-- The deduction lines of those payments (deposit lines carry "gaaya zova", "mhOsa zova" or "zova").
CREATE TABLE MilkPaymentsDetails (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);
CREATE INDEX MilkPaymentsDetails_Member ON MilkPaymentsDetails (CompanyId, MemberNo);
