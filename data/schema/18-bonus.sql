-- Bonus rows and bank transfer advices. Dates are ISO text.

-- The working bonus rows: a member row, or an account row per member number and animal. The first 23
-- columns keep their order (the grid shows them by position); the twin has the same columns in the same
-- order, as the regrouping copies it whole.
CREATE TABLE BonusPayments (
    CompanyId INTEGER DEFAULT 0,
    FromDate TEXT,
    ToDate TEXT,
    FromAcNo INTEGER DEFAULT 0,
    ToAcNo INTEGER DEFAULT 0,
    MilkType TEXT,
    CowBonusRate REAL DEFAULT 0,
    BuffBonusRate REAL DEFAULT 0,
    SerialNo INTEGER DEFAULT 0,
    MemberNo INTEGER DEFAULT 0,
    MemberName TEXT,
    PreviousCowLiters REAL DEFAULT 0,
    PreviousBuffLiters REAL DEFAULT 0,
    CurrentCowLiters REAL DEFAULT 0,
    CurrentBuffLiters REAL DEFAULT 0,
    TotalCowLiters REAL DEFAULT 0,
    TotalBuffLiters REAL DEFAULT 0,
    TotalCowBonus REAL DEFAULT 0,
    TotalBuffBonus REAL DEFAULT 0,
    TotalBonus REAL DEFAULT 0,
    PreviousThev REAL DEFAULT 0,
    Advance REAL DEFAULT 0,
    RemainingBonus REAL DEFAULT 0,
    AcNo INTEGER DEFAULT 0,
    AccountName TEXT,
    Animal TEXT,
    TotalMilk REAL DEFAULT 0,
    BonusCharges REAL DEFAULT 0
);
CREATE INDEX BonusPayments_MemberNo ON BonusPayments (MemberNo);

CREATE TABLE BonusPaymentsTemp (
    CompanyId INTEGER DEFAULT 0,
    FromDate TEXT,
    ToDate TEXT,
    FromAcNo INTEGER DEFAULT 0,
    ToAcNo INTEGER DEFAULT 0,
    MilkType TEXT,
    CowBonusRate REAL DEFAULT 0,
    BuffBonusRate REAL DEFAULT 0,
    SerialNo INTEGER DEFAULT 0,
    MemberNo INTEGER DEFAULT 0,
    MemberName TEXT,
    PreviousCowLiters REAL DEFAULT 0,
    PreviousBuffLiters REAL DEFAULT 0,
    CurrentCowLiters REAL DEFAULT 0,
    CurrentBuffLiters REAL DEFAULT 0,
    TotalCowLiters REAL DEFAULT 0,
    TotalBuffLiters REAL DEFAULT 0,
    TotalCowBonus REAL DEFAULT 0,
    TotalBuffBonus REAL DEFAULT 0,
    TotalBonus REAL DEFAULT 0,
    PreviousThev REAL DEFAULT 0,
    Advance REAL DEFAULT 0,
    RemainingBonus REAL DEFAULT 0,
    AcNo INTEGER DEFAULT 0,
    AccountName TEXT,
    Animal TEXT,
    TotalMilk REAL DEFAULT 0,
    BonusCharges REAL DEFAULT 0
);

-- Bonus with the deposit refund, one row per member of the last run.
CREATE TABLE ThevAndBonusPayments (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    FromAcNo INTEGER,
    ToAcNo INTEGER,
    CowBonusRate REAL,
    BuffBonusRate REAL,
    CowThevRate REAL,
    BuffThevRate REAL,
    SerialNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    CurrentCowLiters REAL,
    CurrentBuffLiters REAL,
    TotalCowLiters REAL,
    TotalBuffLiters REAL,
    TotalCowThev REAL,
    TotalBuffThev REAL,
    TotalThev REAL,
    TotalCowBonus REAL,
    TotalBuffBonus REAL,
    TotalBonus REAL,
    Advance REAL,
    RemainingBonus REAL
);

-- Bonus by fat bands, one row per member whose bonus of the last run is above 0.
CREATE TABLE BonusPaymentsConditional (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    FromAcNo INTEGER,
    ToAcNo INTEGER,
    MilkType TEXT,
    CowFatCond1 TEXT,
    CowFatCond2 TEXT,
    BuffFatCond1 TEXT,
    BuffFatCond2 TEXT,
    CowBonusRate REAL,
    CowBonusRate2 REAL,
    BuffBonusRate REAL,
    BuffBonusRate2 REAL,
    SerialNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    CowLiters REAL,
    CowLiters2 REAL,
    BuffLiters REAL,
    BuffLiters2 REAL,
    TotalCowLiters REAL,
    TotalBuffLiters REAL,
    CowBonus REAL,
    CowBonus2 REAL,
    TotalCowBonus REAL,
    BuffBonus REAL,
    BuffBonus2 REAL,
    TotalBuffBonus REAL,
    TotalBonus REAL,
    PreviousThev REAL,
    Advance REAL,
    RemainingBonus REAL
);

-- Bank transfer advices, one per period end and member.
CREATE TABLE BankRTGSMaster (
    CompanyID INTEGER,
    TrId INTEGER,
    ChequeDate TEXT,
    FromDate TEXT,
    ToDate TEXT,
    FixAccNo TEXT,
    FixAccName TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    Mobile TEXT,
    City TEXT,
    BankName TEXT,
    BankAccountNo TEXT,
    BranchName TEXT,
    PayTo TEXT,
    IFSC TEXT,
    ChequeNo TEXT,
    Amount REAL,
    AmountInWord TEXT
);
CREATE INDEX BankRTGSMaster_ToDateMemberNo ON BankRTGSMaster (ToDate, MemberNo);
CREATE INDEX BankRTGSMaster_CompanyID ON BankRTGSMaster (CompanyID);

-- The society's paying account; only the first row is read.
CREATE TABLE RTGSSettings (
    AccountNo TEXT,
    AccountName TEXT
);
