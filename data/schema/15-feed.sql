-- Cattle-feed items. Stock is matched to the bill lines by KhadyaName. Column order is part of the format.
CREATE TABLE KhadyaMaster (
    CompanyID INTEGER,
    KhadyaNo INTEGER,
    KhadyaName TEXT,
    PurchaseRate REAL,
    SalesRate REAL,
    OpQty REAL,
    ClQty REAL
);
CREATE INDEX KhadyaMaster_Name ON KhadyaMaster (KhadyaName);
CREATE INDEX KhadyaMaster_No ON KhadyaMaster (KhadyaNo);

-- Feed bills: sale bills to members (Outward) and purchase bills from suppliers (Inward). The purchase
-- tables use the sale tables' column names. The working tables have the columns of the line tables in
-- the same order, since whole rows are copied between them.
CREATE TABLE OutwardMaster (
    CompanyID INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Party_Code INTEGER,
    Out_Party_Name TEXT,
    Out_Total_Amt REAL,
    Out_PreviousBal REAL,
    Out_CurrentBal REAL
);
CREATE INDEX OutwardMaster_BillNo ON OutwardMaster (Out_Bill_No);
CREATE INDEX OutwardMaster_Date ON OutwardMaster (Out_Sales_Date);

CREATE TABLE OutwardDetails (
    CompanyId INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Sr_No INTEGER,
    Out_Item_Code TEXT,
    Out_Item_Name TEXT,
    Out_MRP REAL,
    Out_Qty REAL,
    Out_Amount REAL
);
CREATE INDEX OutwardDetails_Bill ON OutwardDetails (Out_Bill_No, Out_Sr_No);
CREATE INDEX OutwardDetails_Item ON OutwardDetails (Out_Item_Name, Out_Sales_Date);

CREATE TABLE OutwardDetailsTemp (
    CompanyId INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Sr_No INTEGER,
    Out_Item_Code TEXT,
    Out_Item_Name TEXT,
    Out_MRP REAL,
    Out_Qty REAL,
    Out_Amount REAL
);

CREATE TABLE InwardMaster (
    CompanyID INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Party_Code INTEGER,
    Out_Party_Name TEXT,
    Out_Total_Amt REAL,
    Out_PreviousBal REAL,
    Out_CurrentBal REAL
);
CREATE INDEX InwardMaster_BillNo ON InwardMaster (Out_Bill_No);
CREATE INDEX InwardMaster_Date ON InwardMaster (Out_Sales_Date);

CREATE TABLE InwardDetails (
    CompanyId INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Sr_No INTEGER,
    Out_Item_Code TEXT,
    Out_Item_Name TEXT,
    Out_MRP REAL,
    Out_Qty REAL,
    Out_Amount REAL
);
CREATE INDEX InwardDetails_Bill ON InwardDetails (Out_Bill_No, Out_Sr_No);
CREATE INDEX InwardDetails_Item ON InwardDetails (Out_Item_Name, Out_Sales_Date);

CREATE TABLE InwardDetailsTemp (
    CompanyId INTEGER,
    Out_Bill_No INTEGER,
    Out_Sales_Date TEXT,
    Out_Sr_No INTEGER,
    Out_Item_Code TEXT,
    Out_Item_Name TEXT,
    Out_MRP REAL,
    Out_Qty REAL,
    Out_Amount REAL
);

-- Scratch rows of the feed stock report, one per item whose stock on the report's date is not 0.
CREATE TABLE KhadyaStockReport (
    CompanyId INTEGER,
    SR_KhadyaNo TEXT,
    SR_KhadyaName TEXT,
    SR_OpQty REAL,
    SR_InQty REAL,
    SR_OutQty REAL,
    SR_ClQty REAL
);

-- The older single-line feed entries: received (Aavak) and given to a member (Javak). They post
-- nothing and do not count in the stock. Column order is part of the format.
CREATE TABLE AavakMaster (
    CompanyId INTEGER,
    AavakDate TEXT,
    AavakNo INTEGER,
    KhadyaName TEXT,
    Qty REAL,
    Rate REAL,
    Total REAL
);
CREATE INDEX AavakMaster_No ON AavakMaster (AavakNo);
CREATE INDEX AavakMaster_Item ON AavakMaster (KhadyaName);

CREATE TABLE JavakMaster (
    CompanyId INTEGER,
    JavakDate TEXT,
    JavakNo INTEGER,
    MemberName TEXT,
    KhadyaName TEXT,
    Qty REAL,
    Rate REAL,
    Total REAL
);
CREATE INDEX JavakMaster_No ON JavakMaster (JavakNo);
CREATE INDEX JavakMaster_Item ON JavakMaster (KhadyaName);

-- The older vendor list. The phone number is kept as text, so a leading zero stays.
CREATE TABLE VendorMaster (
    CompanyId INTEGER,
    VendorNo INTEGER,
    VendorName TEXT,
    OpBal REAL,
    PhoneNo TEXT
);
CREATE INDEX VendorMaster_No ON VendorMaster (VendorNo);
CREATE INDEX VendorMaster_Name ON VendorMaster (VendorName);

-- A feed bill finds its one journal row by its number: sale bills in OPR_Bill_No, purchase bills in
-- OPR_Purchase_R_ID.
CREATE INDEX OtherPaymentReceipt_FeedSale ON OtherPaymentReceipt (OPR_Bill_No, OPR_Date);
CREATE INDEX OtherPaymentReceipt_FeedPurchase ON OtherPaymentReceipt (OPR_Purchase_R_ID);
-- Working lines are read by bill number and line number.
CREATE INDEX OutwardDetailsTemp_Bill ON OutwardDetailsTemp (Out_Bill_No, Out_Sr_No);
CREATE INDEX InwardDetailsTemp_Bill ON InwardDetailsTemp (Out_Bill_No, Out_Sr_No);
