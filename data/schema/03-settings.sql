-- Company-wide settings, one row per company. The first 26 columns are written by the
-- settings screen in this order.
CREATE TABLE AutoSettings (
    CompanyId INTEGER,
    AutoLiters TEXT,
    AutoFat TEXT,
    PrintStatus TEXT,
    MSRPrintStatus TEXT,
    CanLimitBuff REAL,
    CanLimitCow REAL,
    ReceiptType TEXT,
    RepeatCollection TEXT,
    PaymentDuration TEXT,
    PurchaseEntry TEXT,
    UchalEntry TEXT,
    DecimalPayment TEXT,
    ThevKapatCow REAL,
    ThevKapatBuff REAL,
    SalesRateCow REAL,
    SalesRateBuff REAL,
    SalesRateMix REAL,
    WeighScale TEXT,
    FixedKapat REAL,
    ShowPreviousFat TEXT,
    ShowCollectionDetails TEXT,
    CalOverRate TEXT,
    FixTransport TEXT,
    LactoScanner TEXT,
    AutoBackup TEXT,
    FatRateType TEXT,
    FixedBillFile TEXT,
    FixedReceiptFile TEXT,
    BasicCowRate REAL,
    BasicBuffRate REAL,
    CowBonusRate REAL,
    BuffBonusRate REAL,
    ShowTransportCharges INTEGER DEFAULT 0
);
CREATE INDEX AutoSettings_CompanyId ON AutoSettings (CompanyId);

-- Serial-port settings of the scale and the analysers; one row, no key.
CREATE TABLE PortTable (
    LComPortNo INTEGER,
    LSetting TEXT,
    LHandShaking INTEGER,
    LReceiverCommand TEXT,
    LTareCommand TEXT,
    LCounter INTEGER,
    FComPortNo INTEGER,
    FSetting TEXT,
    FHandShaking INTEGER,
    FReceiverCommand TEXT,
    FTareCommand TEXT,
    FCounter INTEGER,
    LectComPortNo INTEGER,
    LectSetting TEXT
);
