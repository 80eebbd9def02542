-- One row per pouring; the column order is shared with the working and detail tables.
CREATE TABLE MilkCollections (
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
CREATE INDEX MilkCollections_Date ON MilkCollections (CollectionDate, CollectionTime, CollectionNo);
CREATE INDEX MilkCollections_Member ON MilkCollections (MemberNo);
-- The re-ratings of the rate charts read one centre's and animal's pourings from a date.
CREATE INDEX MilkCollections_Centre ON MilkCollections (CompanyId, City, Animal, CollectionDate);
