-- Purchase charts by fat and SNF, one row per cell. The copy moves whole rows between the buffer and the two
-- chart tables, so the three keep the same column order. Fat and Snf hold one-decimal values so that a
-- pouring's fat and SNF match them exactly.
CREATE TABLE FatSnfRateEnglishCow (
    FromDate TEXT,
    ToDate TEXT,
    RateGrp TEXT,
    Fat REAL,
    Snf REAL,
    Rate REAL
);
CREATE INDEX FatSnfRateEnglishCow_Cell ON FatSnfRateEnglishCow (RateGrp, Fat, Snf, ToDate);
CREATE INDEX FatSnfRateEnglishCow_Version ON FatSnfRateEnglishCow (RateGrp, FromDate);
CREATE TABLE FatSnfRateEnglishBuff (
    FromDate TEXT,
    ToDate TEXT,
    RateGrp TEXT,
    Fat REAL,
    Snf REAL,
    Rate REAL
);
CREATE INDEX FatSnfRateEnglishBuff_Cell ON FatSnfRateEnglishBuff (RateGrp, Fat, Snf, ToDate);
CREATE INDEX FatSnfRateEnglishBuff_Version ON FatSnfRateEnglishBuff (RateGrp, FromDate);
CREATE TABLE FatSnfRateEnglishCowTemp (
    FromDate TEXT,
    ToDate TEXT,
    RateGrp TEXT,
    Fat REAL,
    Snf REAL,
    Rate REAL
);

-- Member-wise extras per litre by fat; one row per member and fat.
CREATE TABLE OverRates (
    MemberNo INTEGER,
    Fat REAL,
    CowRate REAL,
    BuffRate REAL
);
CREATE INDEX OverRates_Member ON OverRates (MemberNo, Fat);

-- Fat-only working chart; its dated versions are listed in FatDates, each in a table of its own
-- (Fat<ddmmyy>, text columns City, Fat, CowRate, BuffRate) that the program creates.
CREATE TABLE FatRates (
    City TEXT,
    Fat REAL,
    CowRate REAL,
    BuffRate REAL
);
CREATE INDEX FatRates_CityFat ON FatRates (City, Fat);
CREATE TABLE FatDates (
    FromDate TEXT,
    FatFileName TEXT
);

-- The union's sale chart: one row per fat and SNF.
CREATE TABLE FatSnfRates (
    Fat REAL,
    Snf REAL,
    CowRate REAL,
    BuffRate REAL
);
CREATE INDEX FatSnfRates_FatSnf ON FatSnfRates (Fat, Snf);

-- Dated fat-and-SNF working chart and its versions (SNF<ddmmyy>, text columns City, Fat, Snf,
-- CowRate, BuffRate).
CREATE TABLE NewFatSnfRates (
    City TEXT,
    Fat REAL,
    Snf REAL,
    CowRate REAL,
    BuffRate REAL
);
CREATE INDEX NewFatSnfRates_Cell ON NewFatSnfRates (City, Fat, Snf);
CREATE TABLE FatSnfDates (
    FromDate TEXT,
    SnfFileName TEXT
);

-- Over-rate charts by fat and SNF, laid out as the purchase charts.
CREATE TABLE OverRateCow (
    FromDate TEXT,
    ToDate TEXT,
    RateGrp TEXT,
    Fat REAL,
    Snf REAL,
    Rate REAL
);
CREATE INDEX OverRateCow_Cell ON OverRateCow (RateGrp, Fat, Snf, FromDate);
CREATE TABLE OverRateBuff (
    FromDate TEXT,
    ToDate TEXT,
    RateGrp TEXT,
    Fat REAL,
    Snf REAL,
    Rate REAL
);
CREATE INDEX OverRateBuff_Cell ON OverRateBuff (RateGrp, Fat, Snf, FromDate);

-- Packed-milk sale rates of each dealer.
CREATE TABLE PartyPackSaleRate (
    MemberNo INTEGER,
    C1000ml REAL,
    C500ml REAL,
    C250ml REAL,
    C200ml REAL,
    B1000ml REAL,
    B500ml REAL,
    B250ml REAL,
    B200ml REAL,
    T1000ml REAL,
    T500ml REAL,
    T250ml REAL,
    T200ml REAL
);
