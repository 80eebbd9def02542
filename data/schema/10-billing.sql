-- One milk bill per member and period. Registers copy whole rows, so the column order is part of the format.
-- Dates are "yyyy-MM-dd"; a bill is keyed by company, period, payment date, bill number and member.
CREATE TABLE DudhBillTable (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    CowLiters REAL,
    BuffLiters REAL,
    GrossLiters REAL,
    CowAmount REAL,
    BuffAmount REAL,
    GrossAmount REAL,
    CowCommission REAL,
    BuffCommission REAL,
    CowTransport REAL,
    BuffTransport REAL,
    GrossKharediAmount REAL,
    MagilFarakJama REAL,
    EkunJama REAL,
    CowDeposit REAL,
    BuffDeposit REAL,
    MagilFarakNave REAL,
    EkunNave REAL,
    GrossBill REAL,
    Discount REAL,
    NetBill REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    Address TEXT,
    City TEXT,
    RsInWords TEXT
);
-- A member's bills by period: the duplicate, overlap and later-bill checks and the paid-period guard of pourings.
CREATE INDEX DudhBillTable_Member ON DudhBillTable (CompanyId, MemberNo, FromDate, ToDate);
-- A pouring's save reads only the member's bills ending on or after its date.
CREATE INDEX DudhBillTable_MemberToDate ON DudhBillTable (CompanyId, MemberNo, ToDate, FromDate);
-- The next bill number and the re-rating guard read the company's bills by number and by period end.
CREATE INDEX DudhBillTable_Number ON DudhBillTable (CompanyId, TranId);
CREATE INDEX DudhBillTable_ToDate ON DudhBillTable (CompanyId, ToDate);
-- Printing reads the bills of a payment date.
CREATE INDEX DudhBillTable_Payment ON DudhBillTable (CompanyId, PaymentDate, MemberNo);
-- The payment lists and the transfer advices read the bills of a payment date, whatever the company.
CREATE INDEX DudhBillTable_PaymentDateMemberNo ON DudhBillTable (PaymentDate, MemberNo);
-- The deposit-and-bonus slips read a member range's bills, whatever the company.
CREATE INDEX DudhBillTable_MemberNoPaymentDate ON DudhBillTable (MemberNo, PaymentDate);

-- The deposit and the seven deduction heads of a bill, under the bill's key.
CREATE TABLE DudhBillNaveTable (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    PreDepoBal REAL,
    DepositPlus REAL,
    CurrDepoBal REAL,
    PreUchal1 REAL, UchalPlus1 REAL, UchalMinus1 REAL, CurrUchal1 REAL,
    PreUchal2 REAL, UchalPlus2 REAL, UchalMinus2 REAL, CurrUchal2 REAL,
    PreUchal3 REAL, UchalPlus3 REAL, UchalMinus3 REAL, CurrUchal3 REAL,
    PreUchal4 REAL, UchalPlus4 REAL, UchalMinus4 REAL, CurrUchal4 REAL,
    PreUchal5 REAL, UchalPlus5 REAL, UchalMinus5 REAL, CurrUchal5 REAL,
    PreUchal6 REAL, UchalPlus6 REAL, UchalMinus6 REAL, CurrUchal6 REAL,
    PreUchal7 REAL, UchalPlus7 REAL, UchalMinus7 REAL, CurrUchal7 REAL
);
-- The next bill of a member reads his latest earlier deduction row.
CREATE INDEX DudhBillNaveTable_Member ON DudhBillNaveTable (CompanyId, MemberNo, ToDate, FromDate);

-- A list of members or accounts with their dues, filled just before a report prints it; no key.
CREATE TABLE VendorRemainingPayment (
    CompanyID INTEGER,
    Vd_Code INTEGER,
    Vd_Vendor_Name TEXT,
    Vd_Address TEXT,
    Vd_City TEXT,
    Vd_Mobile_No TEXT,
    Vd_Op_Bal REAL,
    Vd_Payment_Bal REAL,
    Vd_Received_Bal REAL,
    Vd_Cl_Bal REAL
);

-- The period of the report about to print: one row.
CREATE TABLE ReportDates (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT
);

-- The day lines of bills: Animal holds the shift word; the M side is cow milk, the E side the rest.
CREATE TABLE DudhBillCollectionDetails (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    BillwiseSrNo INTEGER,
    CollectionDate TEXT,
    Animal TEXT,
    LitersM REAL DEFAULT 0,
    FatM REAL DEFAULT 0,
    SNFM REAL DEFAULT 0,
    RateM REAL DEFAULT 0,
    AmountM REAL DEFAULT 0,
    LitersE REAL DEFAULT 0,
    FatE REAL DEFAULT 0,
    SNFE REAL DEFAULT 0,
    RateE REAL DEFAULT 0,
    AmountE REAL DEFAULT 0
);
CREATE INDEX DudhBillCollectionDetails_Bill
    ON DudhBillCollectionDetails (CompanyId, MemberNo, FromDate, ToDate, PaymentDate, TranId, BillwiseSrNo);

-- The pourings as the bill and register reports read them, SNF included; a pouring's zone is its centre.
CREATE VIEW MilkCollectionsSNF AS
SELECT CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate,
       Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, CowCommission,
       BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode, City AS ZoneName
FROM MilkCollections;

-- Register scratch tables: each run of a register or statement empties its table and fills it before
-- the report reads it. None has a key of its own.

-- The combined bill register: copied bills and a balance row for each member of the range without one.
CREATE TABLE DudhBillTableTemp (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    CowLiters REAL,
    BuffLiters REAL,
    GrossLiters REAL,
    CowAmount REAL,
    BuffAmount REAL,
    GrossAmount REAL,
    CowCommission REAL,
    BuffCommission REAL,
    CowTransport REAL,
    BuffTransport REAL,
    GrossKharediAmount REAL,
    MagilFarakJama REAL,
    EkunJama REAL,
    CowDeposit REAL,
    BuffDeposit REAL,
    MagilFarakNave REAL,
    EkunNave REAL,
    GrossBill REAL,
    Discount REAL,
    NetBill REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    Address TEXT,
    City TEXT,
    RsInWords TEXT
);
CREATE INDEX DudhBillTableTemp_Member ON DudhBillTableTemp (MemberNo);

-- The deposit and head registers: each member's latest deduction row up to the register's end.
CREATE TABLE DudhBillNaveTableTemp (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    PreDepoBal REAL,
    DepositPlus REAL,
    CurrDepoBal REAL,
    PreUchal1 REAL, UchalPlus1 REAL, UchalMinus1 REAL, CurrUchal1 REAL,
    PreUchal2 REAL, UchalPlus2 REAL, UchalMinus2 REAL, CurrUchal2 REAL,
    PreUchal3 REAL, UchalPlus3 REAL, UchalMinus3 REAL, CurrUchal3 REAL,
    PreUchal4 REAL, UchalPlus4 REAL, UchalMinus4 REAL, CurrUchal4 REAL,
    PreUchal5 REAL, UchalPlus5 REAL, UchalMinus5 REAL, CurrUchal5 REAL,
    PreUchal6 REAL, UchalPlus6 REAL, UchalMinus6 REAL, CurrUchal6 REAL,
    PreUchal7 REAL, UchalPlus7 REAL, UchalMinus7 REAL, CurrUchal7 REAL
);
CREATE INDEX DudhBillNaveTableTemp_Member ON DudhBillNaveTableTemp (MemberNo, TranId);

-- One row per member for the balance statements, the dues list and the registers of the older payments.
CREATE TABLE MilkPaymentsRegister (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    CowLiters REAL,
    BuffLiters REAL,
    Amount REAL,
    ThevKapat REAL,
    OtherKapat REAL,
    NetAmount REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    ActualKapat REAL,
    PreviousAdvance REAL
);

-- The payment rows of a run over the older payments, copied whole from MilkPayments.
CREATE TABLE MilkPaymentsTemp (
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
CREATE INDEX MilkPaymentsTemp_Member ON MilkPaymentsTemp (MemberNo);

-- Deductions of an older payment by kind, and its deposit figures.
CREATE TABLE KapatSummary (
    CompanyId INTEGER,
    MemberNo INTEGER,
    Other REAL,
    Uchal REAL,
    Khadya REAL,
    Kirana REAL,
    PrevThev REAL,
    CurrentThev REAL,
    BalThev REAL
);
CREATE INDEX KapatSummary_Member ON KapatSummary (CompanyId, MemberNo);

-- Dated deduction lines printed beside an older payment's day lines.
CREATE TABLE KapatDetails (
    CompanyId INTEGER,
    MemberNo INTEGER,
    CollectionDate TEXT,
    Label1 TEXT,
    Value1 REAL
);

-- Pourings of earlier accounting years; rows are copied whole into the working tables, so the columns
-- are those of MilkCollections.
CREATE TABLE MilkCollectionsOld (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    CollectionNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    TranId INTEGER DEFAULT 0,
    ActualCollectionTime TEXT,
    City TEXT,
    CLR REAL,
    SNF REAL,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowDep REAL DEFAULT 0,
    BuffDep REAL DEFAULT 0,
    ExtraAmount REAL DEFAULT 0,
    EntryMode TEXT
);
CREATE INDEX MilkCollectionsOld_Date ON MilkCollectionsOld (CollectionDate, MemberNo);

-- The advance kinds of the older payments: TypeId 0 counts as cattle feed, 1 by the kind's name.
CREATE TABLE UchalTypes (
    CompanyId INTEGER,
    UchalType TEXT,
    TypeId INTEGER
);
