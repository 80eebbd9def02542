-- The sample pouring the receipt preview prints.
INSERT INTO MRView (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal,
                    Liters, Fat, Rate, Amount, ActualCollectionTime, City)
VALUES (0, '2026-04-01', 'sakaL', 1, 1, 'namaunaa saBaasad', 'gaaya', 5.5, 4.5, 30.5, 167.75, '7.05', '');
