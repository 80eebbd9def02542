-- The member's previous fat is looked up on every entry into the fat box.
CREATE INDEX MilkCollections_PreviousFat ON MilkCollections (MemberNo, CollectionTime, Animal, CollectionDate);
