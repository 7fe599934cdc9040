-- The shop's initial database, turned into resources/bundledDatabase/db1.sqlite
-- at build time. Keys are INTEGER PRIMARY KEY without AUTOINCREMENT: a new
-- row gets the largest key + 1, which the windows predict before inserting.
-- Whole-row reads take columns by position, so the column order matters.

CREATE TABLE Products (
    Product_Category_Key INTEGER DEFAULT 1,
    Product_ID INTEGER PRIMARY KEY,
    Product_Name TEXT,
    Product_Code TEXT,
    Product_Price TEXT,
    Product_Description TEXT,
    Product_Description_Short TEXT,
    Product_Tax INTEGER DEFAULT 0,
    Product_Discounted_Price TEXT,
    Product_Image_Count INTEGER DEFAULT 0,
    Product_Active_Flag INTEGER DEFAULT 1
);

CREATE TABLE Product_Category (
    Product_Category_ID INTEGER PRIMARY KEY,
    Product_Category_Description TEXT,
    Product_Category_Code TEXT,
    Product_Category_Name TEXT,
    Product_Category_Weight INTEGER DEFAULT 100,
    Product_Category_Image TEXT,
    Product_Category_Sort_Order INTEGER
);

CREATE TABLE Product_Category_Relationship (
    Product_ID INTEGER NOT NULL,
    Category_ID INTEGER NOT NULL
);
CREATE INDEX Product_Category_Relationship_Product ON Product_Category_Relationship (Product_ID);
CREATE INDEX Product_Category_Relationship_Category ON Product_Category_Relationship (Category_ID);

CREATE TABLE Category_Relationship (
    Category_ID INTEGER NOT NULL,
    Parent_Category_ID INTEGER NOT NULL
);

CREATE TABLE Shop_Profile (
    Shop_FTP_Last_Upload_Date TEXT,
    Shop_ID INTEGER PRIMARY KEY,
    Shop_Name TEXT,
    Shop_Tagline TEXT,
    Shop_Description TEXT,
    Shop_Refund TEXT,
    Shop_Shipping TEXT,
    Shop_Contact_Email TEXT,
    Shop_Contact_Phone TEXT,
    Shop_Paypal_Email TEXT,
    Shop_Twitter TEXT,
    Shop_Facebook TEXT,
    Shop_YouTube TEXT,
    Shop_Tracking_Code TEXT
);
INSERT INTO Shop_Profile (Shop_ID) VALUES (1);

CREATE TABLE Optional_Attributes (
    Attribute_ID INTEGER PRIMARY KEY,
    Attribute_Custom_Label TEXT
);

CREATE TABLE Product_Attribute_Relationship (
    Product_ID INTEGER NOT NULL,
    Product_Attribute_ID INTEGER NOT NULL,
    Product_Attribute_Label TEXT
);
