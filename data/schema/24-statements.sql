-- Day lines of a statement with the morning and evening pouring of a day and animal side by side.
CREATE TABLE MilkCollectionsME (
    CompanyId INTEGER,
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
