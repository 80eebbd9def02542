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
