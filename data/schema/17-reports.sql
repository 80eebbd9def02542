-- Members who poured the day before and not yet today; other lists fill the same three columns.
CREATE TABLE ShortMemberList (
    CompanyId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT
);

-- What the collected milk cost: one row per centre, collection date and shift of the last analysis.
CREATE TABLE MilkPurchaseAnalysis (
    CompanyID INTEGER,
    Center TEXT,
    CollectionDate TEXT,
    CollectionTime TEXT,
    TotalLiters REAL,
    Fat REAL,
    Snf REAL,
    BasicAmt REAL,
    BasicRate REAL,
    OverRateAmt REAL,
    GrossAmt REAL,
    GrossRate REAL,
    DailyExp REAL,
    NetPurAmt REAL,
    NetRate REAL
);

-- The member lines of the last collection review, in member order.
CREATE TABLE SankalanReport (
    CompanyID INTEGER,
    FDate TEXT,
    TDate TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    CowLtr REAL,
    BuffLtr REAL,
    TotalLtr REAL,
    CowAmt REAL,
    BuffAmt REAL,
    TotalAmt REAL,
    Thev REAL,
    Sankalan REAL,
    NetAmt REAL
);

-- One row per pouring of the MIS period, its values in the morning (or cow) half or the evening half.
CREATE TABLE MilkCollectionSNFReportMETable (
    CompanyId INTEGER,
    Criteria1 TEXT,
    Criteria2 TEXT,
    Criteria3 TEXT,
    Criteria4 TEXT,
    Criteria5 TEXT,
    CollectionDate TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    LitersM REAL,
    FatM REAL,
    RateM REAL,
    AmountM REAL,
    LitersE REAL,
    FatE REAL,
    RateE REAL,
    AmountE REAL,
    SNFM REAL,
    SNFE REAL
);
CREATE INDEX MilkCollectionSNFReportMETable_Member ON MilkCollectionSNFReportMETable (CompanyId, MemberNo);

-- Litres and amounts by animal and quality class, per zone or over all pourings.
CREATE TABLE DudhQualityLiterAmtTable (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    CowGoodLtr REAL,
    CowGoodAmount REAL,
    CowStdLtr REAL,
    CowStdAmount REAL,
    CowSourLtr REAL,
    CowSourAmount REAL,
    CowRejectedLtr REAL,
    CowRejectedAmount REAL,
    BuffGoodLtr REAL,
    BuffGoodAmount REAL,
    BuffStdLtr REAL,
    BuffStdAmount REAL,
    BuffSourLtr REAL,
    BuffSourAmount REAL,
    BuffRejectedLtr REAL,
    BuffRejectedAmount REAL,
    ZoneName TEXT
);

-- The zones of the quality statement; a new database has none.
CREATE TABLE ZoneMaster (
    ZoneName TEXT
);
