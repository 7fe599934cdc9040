<?php
$Product_Code='';

if (isset($_GET['product_code']) && is_string($_GET['product_code']))
{$Product_Code = strip_tags($_GET['product_code']);}

if (strlen($Product_Code)==0){
$PRODUCT_NAME='Product code not identified';
}
else {
$Catalogue_Text = file_get_contents(__FILE__, false, null, __COMPILER_HALT_OFFSET__);
$Catalogue_Key = "\nelse if(\$Product_Code === '" . str_replace(array('\\', "'"), array('\\\\', "\\'"), $Product_Code) . "'){\n";
$Catalogue_At = strpos($Catalogue_Text, $Catalogue_Key);
if ($Catalogue_At !== false) {
$Catalogue_At += strlen($Catalogue_Key);
$Catalogue_End = strpos($Catalogue_Text, "\n}", strpos($Catalogue_Text, "\n\$PRODUCT_CATEGORY_KEY='", $Catalogue_At));
eval(substr($Catalogue_Text, $Catalogue_At, $Catalogue_End - $Catalogue_At));
}
unset($Catalogue_Text, $Catalogue_Key, $Catalogue_At, $Catalogue_End);
}
__halt_compiler();

else if($Product_Code === 'M-01'){
$PRODUCT_NAME='Mug';
$PRODUCT_DESCRIPTION=autolink('A white mug');
$PRODUCT_DESCRIPTION_SHORT=autolink('Small mug');
$PRODUCT_PRICE='9.90';
$PRODUCT_DISCOUNTED_PRICE='';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=0;
$PRODUCT_CATEGORY_KEY='0';
}

else if($Product_Code === 'TT-02'){
$PRODUCT_NAME='Tea &lt;b&gt;towel&lt;/b&gt;';
$PRODUCT_DESCRIPTION=autolink('Line one<br>Line two');
$PRODUCT_DESCRIPTION_SHORT=autolink('Soft & <striped>');
$PRODUCT_PRICE='6.50';
$PRODUCT_DISCOUNTED_PRICE='5.00';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=2;
$PRODUCT_CATEGORY_KEY='0';
}
?>
