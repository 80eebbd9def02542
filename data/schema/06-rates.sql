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
