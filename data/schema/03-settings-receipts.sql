-- The one pouring receipt being printed; every writer empties it first.
CREATE TABLE MilkReceipt (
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
    ActualCollectionTime TEXT,
    City TEXT
);

-- Sample pourings for the receipt preview of the settings screen; the same columns as MilkReceipt.
CREATE TABLE MRView (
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
    ActualCollectionTime TEXT,
    City TEXT
);
